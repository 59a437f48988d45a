// Exceptions and the string, number and file-name routines of the library.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vcl {

// The base of every error the library raises; Message() is the text a user sees.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }
    // The class name as the IDE reports it ("EReadError").
    virtual const char* ClassName() const { return "Exception"; }

private:
    std::string FMessage;
};

#define VCL_EXCEPTION(Name, Base)                                                                  \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
        const char* ClassName() const override { return #Name; }                                   \
    };

VCL_EXCEPTION(EConvertError, Exception)
VCL_EXCEPTION(EIniFileException, Exception)
VCL_EXCEPTION(EPropertyError, Exception)
VCL_EXCEPTION(EClassNotFound, Exception)
VCL_EXCEPTION(EFilerError, Exception)
VCL_EXCEPTION(EReadError, EFilerError)
VCL_EXCEPTION(EInvalidOperation, Exception)
VCL_EXCEPTION(EListError, Exception)
VCL_EXCEPTION(EComponentError, Exception)
VCL_EXCEPTION(EInvalidGraphic, Exception)
VCL_EXCEPTION(EOutOfResources, Exception)

// A failed Assert: "Assertion failure (UNIT, line N)".
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(std::string unit, int line);
    const std::string& UnitName() const { return FUnit; }
    int Line() const { return FLine; }
    const char* ClassName() const override { return "EAssertionFailed"; }

private:
    std::string FUnit;
    int FLine;
};

// Raises EAssertionFailed naming the unit and line unless `condition` holds.
void Assert(bool condition, const char* unit, int line);

} // namespace vcl
